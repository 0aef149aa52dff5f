// One direction of a Gaussian blur: nine texels in five filtered samples.
uniform sampler2D _MainTex;
uniform vec2 _Step;

vec3 Pair(float steps) {
    return texture(_MainTex, vUv + _Step * steps).rgb + texture(_MainTex, vUv - _Step * steps).rgb;
}

void main() {
    fragColor = vec4(texture(_MainTex, vUv).rgb * 0.227 + Pair(1.385) * 0.3162 + Pair(3.231) * 0.0703, 1.0);
}
